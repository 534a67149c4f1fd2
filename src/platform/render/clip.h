#pragma once

#include "platform/scene/node.h"

namespace mq {

/// Shows its children only where its stencil is more opaque than the threshold. A threshold of 1 means no alpha test:
/// the stencil's whole box counts. The stencil is placed by its own position, scale and rotation in the clip's space.
class Clip : public Node {
public:
    explicit Clip(float alphaThreshold = 1) : alphaThreshold_(alphaThreshold) {}

    /// Uses as the stencil a node that lives elsewhere in the tree, where it may be shown and animated as usual.
    void setStencil(Node* stencil) { stencil_ = stencil; }
    /// Makes a stencil that is never shown itself. It runs actions like any other node.
    template <typename T, typename... Args>
    T* makeStencil(Args&&... args) {
        Node* holder = add<Node>();
        holder->setVisible(false);
        T* stencil = holder->add<T>(std::forward<Args>(args)...);
        setStencil(stencil);
        return stencil;
    }
    Node* stencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }

protected:
    void drawSubtree(Painter& painter, const Transform& toWorld) override;

private:
    Watched<Node> stencil_;
    float alphaThreshold_;
    bool inverted_ = false;
    bool paintingStencil_ = false;
};

}  // namespace mq
